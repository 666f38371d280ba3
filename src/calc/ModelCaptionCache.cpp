/*
 * Keeps the last three nodes asked for with their captions, and reads the catalog again only on
 * the first call or when any of the nodes differs.
 */
#include "calc/ModelCaptionCache.h"

const TModelCaptions &TModelCaptionCache::Get(const TCatalogNode &driveType, const TCatalogNode &series,
                                              const TCatalogNode &variant)
{
    if (!FFilled || FDriveType != driveType || FSeries != series || FVariant != variant) {
        FDriveType = driveType;
        FSeries = series;
        FVariant = variant;
        FCaptions = {GetNodeCaption(driveType), GetNodeCaption(series), GetNodeCaption(variant)};
        FFilled = true;
    }
    // The reference stays valid until a call with other nodes refills the captions.
    return FCaptions;
}
