#pragma once

// The cores this process may run on (its CPU affinity, which a container or taskset may
// narrow), at least 1: the size of the pools that share a save or an export.
unsigned p3tUsableCores();
