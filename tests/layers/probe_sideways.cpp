// Compiled with the settings' include roots only: settings and engine do not know each other.
#include "engine/CleanOptions.h"
