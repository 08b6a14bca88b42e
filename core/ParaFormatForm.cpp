#include "core/ParaFormatForm.h"

#include "core/BulletFormat.h"
#include "core/BulletFormatUnicode.h"
#include "core/FixedRecordImage.h"

template struct FixedRecord<ParaFormatForm<BulletFormat>>;
template struct FixedRecord<ParaFormatForm<BulletFormatUnicode>>;
