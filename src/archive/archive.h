// The archive layer in one include: the format and key, the reader, the path
// routing with its settings (SetDXArchiveExtension, SetDXArchiveKeyString,
// InitArchiveLayer) and the directory listings.
#pragma once

#include "archive/archive_format.h"
#include "archive/archive_listing.h"
#include "archive/archive_reader.h"
#include "archive/archive_routing.h"
