// Where objects lay in the document: for each, the page or master that held it and its index in
// that page's stacking list (0 the bottom), so that objects put back return to the same depth.
#pragma once

#include <vector>

struct ObjectPlaces {
    struct Place {
        int nPage = -1;     // -1: no page held the object
        int bMaster = 0;
        int nIndex = -1;
    };
    std::vector<Place> places;   // one per object, in the order of the list they were taken for
};
