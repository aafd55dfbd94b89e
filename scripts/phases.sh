# Sourced by scripts/test, scripts/play and scripts/screenshots: each phase
# of the run says when it begins and how long it took, and the run closes with
# its total, so that a first run (a full build) says what it is doing and for
# how long.
#
#   phase NAME     ends the phase before (printing its time) and begins NAME
#   phases_end     ends the last phase and prints the total
#
# A run that stops in a phase (a failed build) says so, with the time it ran.
phases_script="scripts/$(basename "$0")"
phases_started=$SECONDS
phase_name=
phase_started=$SECONDS

phase_duration() {
  local s=$1
  if [ "$s" -ge 60 ]; then
    printf '%d min %02d s' $((s / 60)) $((s % 60))
  else
    printf '%d s' "$s"
  fi
}

phase_close() {
  if [ -n "$phase_name" ]; then
    echo "${phases_script}: ${phase_name}: $1 $(phase_duration $((SECONDS - phase_started)))"
  fi
  phase_name=
}

phase() {
  phase_close "done in"
  phase_name=$1
  phase_started=$SECONDS
  echo "${phases_script}: ${phase_name}..."
}

phases_end() {
  phase_close "done in"
  echo "${phases_script}: finished in $(phase_duration $((SECONDS - phases_started)))"
}

# A script that leaves work running beside it defines phases_stop_beside,
# and one with a scratch folder to remove defines phases_clean_up; the exit
# runs them.
phases_on_exit() {
  local status=$?
  if declare -F phases_stop_beside >/dev/null; then phases_stop_beside; fi
  if declare -F phases_clean_up >/dev/null; then phases_clean_up; fi
  [ "$status" -eq 0 ] || phase_close "stopped (exit status $status) after"
}
trap phases_on_exit EXIT
