// The framework core in one include: types, strings, geometry, collections, run-time
// classes, archives, files and exceptions.
#pragma once

#include "platform/win/WinTypes.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/Size.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemoryException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Position.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/DWordArray.h"
#include "platform/mfc/UIntArray.h"
#include "platform/mfc/StringArray.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/PtrList.h"
