// The writer: replacements of game files made on a thread of their own, so
// that a save during play costs the frame a copy of the file, not the disk's
// write, sync, rename and folder sync.
//
// One thread takes the queued replacements in the order they came, one at a
// time, so a file's replacement is durable before the next replacement of
// any file begins (the slot before its summary, an older save before a newer
// one). The queue is a ring of fixed buffers; the mutex and the condition
// are statically initialised, so nothing here is allocated or destroyed
// after the thread starts, and the thread, detached, may outlive main: an
// exit handler waits for the queue first.
#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/internal.h"

namespace platform {
namespace {

// A save hands over at most two files (the slot and its summary); a frame
// that also awards a medal and records a boss adds two more.
constexpr int QUEUE_LENGTH = 8;

struct QueuedWrite {
  char target[REPLACEMENT_TARGET_MAX];
  size_t size;
  bool afterPrevious;
  uint8_t bytes[QUEUED_FILE_MAX];
};

QueuedWrite queue[QUEUE_LENGTH];

pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
// Signalled when a job is queued, done, or the hold is let go.
pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
// Guarded by `lock`:
int first = 0;                 // the job the writer does next (or is doing)
int count = 0;                 // jobs queued and not yet done
bool started = false;
bool held = false;             // HoldQueuedWrites
bool previousSucceeded = true; // the last job done
bool anyFailed = false;        // a job failed since the last FinishQueuedWrites

class Locked {
 public:
  Locked() { pthread_mutex_lock(&lock); }
  ~Locked() { pthread_mutex_unlock(&lock); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

void* RunWriter(void*) {
  for (;;) {
    pthread_mutex_lock(&lock);
    while (count == 0 || held) pthread_cond_wait(&changed, &lock);
    QueuedWrite& job = queue[first];
    const bool goAhead = !job.afterPrevious || previousSucceeded;
    // The job stays in the queue while it is written: the slot is not
    // handed out again and waiters see it as not done.
    pthread_mutex_unlock(&lock);

    const bool succeeded = goAhead && ReplaceHostFile(job.target, job.bytes, job.size);

    pthread_mutex_lock(&lock);
    previousSucceeded = succeeded;
    if (!succeeded) anyFailed = true;
    first = (first + 1) % QUEUE_LENGTH;
    --count;
    pthread_cond_broadcast(&changed);
    pthread_mutex_unlock(&lock);
  }
  return nullptr;
}

// A child made by fork has no writer thread: what the parent queued is the
// parent's to write, and the child starts a writer of its own when it saves.
void ForgetWriterInChild() {
  pthread_mutex_init(&lock, nullptr);
  pthread_cond_init(&changed, nullptr);
  first = 0;
  count = 0;
  started = false;
  held = false;
}

// Called with `lock` held.
void StartLocked() {
  if (started) return;
  pthread_t thread;
  if (pthread_create(&thread, nullptr, RunWriter, nullptr) != 0) {
    WriteLog("the file writer's thread did not start; saves are made in the frame\n");
    return;
  }
  pthread_detach(thread);
  started = true;
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(WaitForQueuedWrites);
    pthread_atfork(nullptr, nullptr, ForgetWriterInChild);
  }
}

// Called with `lock` held.
void WaitLocked() {
  held = false;
  pthread_cond_broadcast(&changed);
  while (count > 0) pthread_cond_wait(&changed, &lock);
}

}  // namespace

void StartFileWriter() {
  Locked locked;
  StartLocked();
}

bool QueueReplaceGameFile(const char* gamePath, const void* bytes, size_t size, bool afterPrevious) {
  if ((!bytes && size > 0) || size > QUEUED_FILE_MAX) return false;
  Locked locked;
  StartLocked();
  if (!started) {
    // No thread: the replacement is made here, in the order it came.
    WaitLocked();
    char target[REPLACEMENT_TARGET_MAX];
    if (!ResolveReplacementTarget(gamePath, target, sizeof target)) return false;
    const bool succeeded = (!afterPrevious || previousSucceeded) && ReplaceHostFile(target, bytes, size);
    previousSucceeded = succeeded;
    if (!succeeded) anyFailed = true;
    return true;
  }
  while (count == QUEUE_LENGTH) {
    // All buffers in use: the oldest must be written before this one is taken.
    held = false;
    pthread_cond_broadcast(&changed);
    pthread_cond_wait(&changed, &lock);
  }
  QueuedWrite& job = queue[(first + count) % QUEUE_LENGTH];
  if (!ResolveReplacementTarget(gamePath, job.target, sizeof job.target)) return false;
  job.size = size;
  job.afterPrevious = afterPrevious;
  if (size > 0) std::memcpy(job.bytes, bytes, size);
  ++count;
  pthread_cond_broadcast(&changed);
  return true;
}

void WaitForQueuedWrites() {
  Locked locked;
  WaitLocked();
}

bool FinishQueuedWrites() {
  Locked locked;
  WaitLocked();
  const bool succeeded = !anyFailed;
  anyFailed = false;
  return succeeded;
}

void HoldQueuedWrites(bool hold) {
  Locked locked;
  held = hold;
  pthread_cond_broadcast(&changed);
}

}  // namespace platform
