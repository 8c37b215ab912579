#pragma once

// How many processors this process may run on: its affinity mask, so that
// taskset and a container's cpuset count, not the machine's cores. At least 1.
int usableProcessors();
