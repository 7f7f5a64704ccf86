// Compiled with the engine's include roots only: the platform lies below, so this builds.
#include "platform/Text.h"
