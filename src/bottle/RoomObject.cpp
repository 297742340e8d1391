#include "bottle/RoomObject.h"
