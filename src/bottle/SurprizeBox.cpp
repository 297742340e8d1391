#include "bottle/SurprizeBox.h"
