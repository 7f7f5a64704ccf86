// Compiled with the engine's include roots only: the wizard lies above, so this must not build.
#include "wizard/frmMain.h"
