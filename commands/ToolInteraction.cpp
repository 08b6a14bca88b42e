/*
 * Defines the virtual destructor out of line, so deleting through a base pointer works.
 */
#include "commands/ToolInteraction.h"

CToolInteraction::~CToolInteraction() = default;
