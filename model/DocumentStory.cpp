/*
 * Supplies the runtime class information that DECLARE_DYNAMIC declares for CDocumentStory.
 */
#include "model/DocumentStory.h"

IMPLEMENT_DYNAMIC(CDocumentStory, CObject)
