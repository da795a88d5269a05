/*
 * Lowers the calling thread's priority and, when two or three cores are allowed, pins the thread
 * to the highest-numbered one.
 */
#include "app/beside_toolkit.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace app {

void stepBehindMainThread() {
  // gettid names this thread, so only it, not the whole process, drops by 10 niceness steps.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  const int cores = CPU_COUNT(&allowed);
  if (cores < 2 || cores > 3) return;
  int last = 0;
  for (int core = 0; core < CPU_SETSIZE; ++core)
    if (CPU_ISSET(core, &allowed)) last = core;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(last, &one);
  sched_setaffinity(0, sizeof one, &one);
}

}  // namespace app
