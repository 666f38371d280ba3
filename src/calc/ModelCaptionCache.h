#pragma once

#include "calc/CaptionCell.h"
#include "catalog/Catalog.h"

// The captions of the chosen drive type, series and variant, read from the catalog nodes
// once per choice. Catalog nodes never change while the program runs, so the node
// references identify their captions.
class TModelCaptionCache
{
public:
    const TModelCaptions &Get(const TCatalogNode &driveType, const TCatalogNode &series, const TCatalogNode &variant);

private:
    TCatalogNode FDriveType;
    TCatalogNode FSeries;
    TCatalogNode FVariant;
    TModelCaptions FCaptions;
    bool FFilled = false;
};
