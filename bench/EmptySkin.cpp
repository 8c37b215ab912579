#include "EmptySkin.h"
