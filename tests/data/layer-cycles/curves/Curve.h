#pragma once
#include "core/Geometry.h"
