// Global memory blocks: the movable, lockable byte blocks of the clipboard and data transfer.
#pragma once

#include "platform/win/WinTypes.h"

// Every handle is checked against the live blocks, so a freed or foreign handle fails with
// ERROR_INVALID_HANDLE. A GMEM_FIXED block's handle is its address, as on Windows; a movable
// block's handle is an opaque number and its bytes are reached through GlobalLock.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
// Keeps the contents (GMEM_ZEROINIT zeroes the growth). A locked or fixed block moves only
// with GMEM_MOVEABLE; GMEM_MODIFY changes the flags only.
HGLOBAL GlobalReAlloc(HGLOBAL memory, size_t bytes, UINT flags);
// The size asked for; 0 for an invalid handle.
size_t GlobalSize(HGLOBAL memory);
LPVOID GlobalLock(HGLOBAL memory);
// TRUE while still locked; FALSE with NO_ERROR once unlocked, or with ERROR_NOT_LOCKED.
BOOL GlobalUnlock(HGLOBAL memory);
// NULL on success, the handle itself on failure.
HGLOBAL GlobalFree(HGLOBAL memory);
// The lock count in the low byte, with GMEM_DISCARDABLE; GMEM_INVALID_HANDLE when invalid.
UINT GlobalFlags(HGLOBAL memory);
// The handle of a block from the address GlobalLock gave; NULL when it is none.
HGLOBAL GlobalHandle(LPCVOID memory);
