/*
 * Picks a texture file with the process moved into the program's texture folder while the dialog
 * is open, and moved back afterwards.
 */
#include "dialogs/FillTexture.h"

#include "core/ProgramFolder.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/win/FileSystem.h"

IMPLEMENT_DYNCREATE(CFillTexture, CFillFilePage)

BEGIN_MESSAGE_MAP(CFillTexture, CFillFilePage)
    ON_BN_CLICKED(CFillTexture::kSelect, OnSelectTexture)
END_MESSAGE_MAP()

CFillTexture::CFillTexture() : CFillFilePage(kTemplateId, FillRecord::kTexture, {kSamplePlace, kPath, kSelect}) {}

CString CFillTexture::GetTextureFolder() { return GetProgramFolder() + "/Texture"; }

void CFillTexture::OnSelectTexture()
{
    char current[MAX_PATH] = {};
    // The current directory belongs to the whole process, so it is saved for the way back. A
    // return of 0 means none was read, and the restore is skipped.
    const BOOL bHadCurrent = ::GetCurrentDirectory(MAX_PATH, current) != 0;
    // A missing folder is no error: the dialog starts where it would have.
    const CString folder = GetTextureFolder();
    const BOOL bInFolder = ::SetCurrentDirectory(folder);
    SelectFile(bInFolder ? folder : CString());
    if (bHadCurrent)
        ::SetCurrentDirectory(current);
}
