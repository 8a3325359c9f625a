#include "skrib/text/commands/MultiFile.h"
