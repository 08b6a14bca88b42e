// The OLE item's cached picture: a packed DIB as the item's "\3QmkPicture" stream holds it,
// given to the item and drawn, straight and mirrored.
#include "tools/fuzz/FuzzTargets.h"

#include <vector>

#include "platform/ui/OleClientItem.h"
#include "tools/fuzz/FuzzSurface.h"

int FuzzOlePicture(const uint8_t* data, size_t size)
{
    COleClientItem item;
    if (!item.SetPicture(std::vector<BYTE>(data, data + size)))
        return 0;
    FuzzSurface surface(32, 32);
    CRect straight(1, 2, 30, 31);
    CRect mirrored(30, 31, 1, 2);
    item.Draw(surface.dc(), &straight);
    item.Draw(surface.dc(), &mirrored);
    return 0;
}
