// The view's record of a transform of the one selected blend, made exact: the blend's states
// before and after stand in for the inverse transform, which would not give the same points.
#pragma once

class CTelvaView;
class CUndoAction;

// The record to push instead of the given one (which it then deletes), or the given record.
CUndoAction* RecordAsBlendTransform(CTelvaView* pView, CUndoAction* pRecord);
