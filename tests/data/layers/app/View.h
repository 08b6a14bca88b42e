#pragma once
#include "model/Document.h"
