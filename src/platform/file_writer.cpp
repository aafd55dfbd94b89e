// The writer: replacements of game files made on a thread of their own, so
// that a save during play costs the frame a copy of the file, not the disk's
// write, sync, rename and folder sync.
//
// One thread takes the queued replacements in the order they came, one at a
// time, so a replacement is durable before the next one begins (the slot
// before its summary, an older save before a newer one). A save handed over
// while an earlier save of the same files still waits unbegun takes that
// save's buffers instead of queueing behind it: the earlier one is never
// made, which is what keeps a slow disk from filling the queue and stalling
// the frame. The queue is a ring of fixed buffers; the mutex and the
// condition are statically initialised, so nothing here is allocated or
// destroyed after the thread starts, and the thread, detached, may outlive
// main: an exit handler waits for the queue first.
#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/internal.h"

namespace platform {
namespace {

// A save hands over two files (the slot and its summary); a frame that also
// awards a medal and records a boss adds two more.
constexpr int QUEUE_LENGTH = 8;

struct QueuedWrite {
  char target[HOST_PATH_MAX];
  size_t size;
  int groupSize;   // on a group's first file: the files of the group; 0 on the others
  uint8_t bytes[QUEUED_FILE_MAX];
};

QueuedWrite queue[QUEUE_LENGTH];

pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
// Signalled when a job is queued, done, or the hold is let go.
pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
// Guarded by `lock`:
int first = 0;                 // the job the writer does next (or is doing)
int count = 0;                 // jobs queued and not yet done
bool writing = false;          // the writer has begun the job at `first`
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

QueuedWrite& Job(int n) { return queue[(first + n) % QUEUE_LENGTH]; }

// Called with `lock` held. The first file of a group is always written; each
// other one only when the file before it was.
bool GoesAhead(bool startsGroup) { return startsGroup || previousSucceeded; }

// Called with `lock` held.
void RecordWrite(bool succeeded) {
  previousSucceeded = succeeded;
  if (!succeeded) anyFailed = true;
}

void* RunWriter(void*) {
  pthread_mutex_lock(&lock);
  for (;;) {
    while (count == 0 || held) pthread_cond_wait(&changed, &lock);
    QueuedWrite& job = Job(0);
    const bool goAhead = GoesAhead(job.groupSize > 0);
    // The job stays in the queue while it is written, marked begun: its
    // buffer is not handed out or taken over, and waiters see it as not done.
    writing = true;
    pthread_mutex_unlock(&lock);

    const bool succeeded = goAhead && ReplaceHostFile(job.target, job.bytes, job.size);

    pthread_mutex_lock(&lock);
    RecordWrite(succeeded);
    writing = false;
    first = (first + 1) % QUEUE_LENGTH;
    --count;
    pthread_cond_broadcast(&changed);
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
  writing = false;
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

// Called with `lock` held. The position of the latest queued group that
// replaces any of `targets`, when it replaces exactly these, in this order,
// and has not begun; -1 otherwise (none, or one that must be kept).
int GroupToTakeOver(const char (*targets)[HOST_PATH_MAX], int files) {
  for (int n = count - 1; n >= 0; --n) {
    if (Job(n).groupSize == 0) continue;
    const int size = Job(n).groupSize;
    bool overlaps = false;
    bool same = size == files;
    for (int i = 0; i < size; ++i) {
      for (int k = 0; k < files; ++k)
        if (std::strcmp(Job(n + i).target, targets[k]) == 0) overlaps = true;
      if (same && std::strcmp(Job(n + i).target, targets[i]) != 0) same = false;
    }
    if (!overlaps) continue;
    return same && !(n == 0 && writing) ? n : -1;
  }
  return -1;
}

}  // namespace

void StartFileWriter() {
  Locked locked;
  StartLocked();
}

bool QueueReplaceGameFiles(const GameFileImage* files, int fileCount) {
  if (!files || fileCount < 1 || fileCount > QUEUED_GROUP_MAX) return false;
  static char targets[QUEUED_GROUP_MAX][HOST_PATH_MAX];
  Locked locked;   // also keeps `targets` to one caller
  for (int i = 0; i < fileCount; ++i) {
    const GameFileImage& file = files[i];
    if ((!file.bytes && file.size > 0) || file.size > QUEUED_FILE_MAX) return false;
    if (!ResolveReplacementTarget(file.gamePath, targets[i], sizeof targets[i])) return false;
  }
  StartLocked();
  if (!started) {
    // No thread (so nothing queued): the files are replaced here, in the
    // order they came.
    for (int i = 0; i < fileCount; ++i)
      RecordWrite(GoesAhead(i == 0) && ReplaceHostFile(targets[i], files[i].bytes, files[i].size));
    return true;
  }
  int at = GroupToTakeOver(targets, fileCount);
  if (at < 0) {
    while (count + fileCount > QUEUE_LENGTH) {
      // Every buffer in use: the oldest must be written before these are taken.
      held = false;
      pthread_cond_broadcast(&changed);
      pthread_cond_wait(&changed, &lock);
    }
    at = count;
  }
  for (int i = 0; i < fileCount; ++i) {
    QueuedWrite& job = Job(at + i);
    std::memcpy(job.target, targets[i], sizeof job.target);
    job.size = files[i].size;
    job.groupSize = i == 0 ? fileCount : 0;
    if (files[i].size > 0) std::memcpy(job.bytes, files[i].bytes, files[i].size);
  }
  if (at == count) count += fileCount;
  pthread_cond_broadcast(&changed);
  return true;
}

bool QueueReplaceGameFile(const char* gamePath, const void* bytes, size_t size) {
  const GameFileImage file{gamePath, bytes, size};
  return QueueReplaceGameFiles(&file, 1);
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
