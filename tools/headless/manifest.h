// wivel-headless --manifest: what the game loads and every room's header, as
// JSON. It runs the game's own loaders and room handlers with a load stand-in
// in place, so no file is read and no data set is needed; the placeholder
// data generator draws the data set from it.
#pragma once

#include <string>

// Writes the manifest to `path` ("-" for stdout); false when it cannot.
bool WriteManifest(const std::string& path);
