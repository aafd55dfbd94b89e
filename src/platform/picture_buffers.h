// Picture buffers: pixels reserved once for the largest picture, that the
// pictures loaded into them take in turn.
//
// A room's backgrounds and block map change at every room. Loaded into
// buffers reserved at start-up, a room change takes no memory; and a buffer
// remembers the file it decoded last, so loading the same bytes again keeps
// the pixels instead of decoding them again.
#pragma once

namespace platform {

// Reserves a buffer (address space for the largest picture the kit loads;
// memory is committed as pictures first touch it). Returns its number, or -1
// when none is left or the system refuses. Buffers last for the whole run.
int ReservePictureBuffer();

// LoadGraph and LoadSoftImage with the pixels in the buffer. A buffer holds
// one picture or soft image at a time, until its handle is deleted; a load
// into a buffer that is in use, or into no buffer (-1), takes fresh memory as
// the plain loads do. Handles and results are those of the plain loads.
int LoadGraphToBuffer(const char* fileName, int buffer);
int LoadSoftImageToBuffer(const char* fileName, int buffer);

}  // namespace platform
