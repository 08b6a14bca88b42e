#include "core/ParaFormatCompactForm.h"

#include "core/BulletFormat.h"
#include "core/BulletFormatUnicode.h"
#include "core/FixedRecordImage.h"

template struct FixedRecord<ParaFormatCompactForm<BulletFormat>>;
template struct FixedRecord<ParaFormatCompactForm<BulletFormatUnicode>>;
