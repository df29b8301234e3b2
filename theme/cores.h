// SPDX-License-Identifier: MIT
#pragma once

// The cores this process may run on (its CPU affinity, which a container or taskset may
// narrow), at least 1: the size of the pools that share a save or an export.
unsigned p3tUsableCores();

// Caps what p3tUsableCores() gives in this process from now on; 0 lifts the cap. A process
// that is itself one of several running side by side (a worker of `p3t check`) takes 1, so
// that the workers together run one thread a core.
void p3tLimitUsableCores(unsigned limit);

// Makes p3tUsableCores() give `count` from now on, whatever the machine has (the cap above
// still applies); 0 gives the machine's own again. Tests stand a machine of that many
// cores with it.
void p3tSetUsableCores(unsigned count);
