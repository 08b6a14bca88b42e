#pragma once
#include "model/Document.h"
#include "shapes/Rect.h"
