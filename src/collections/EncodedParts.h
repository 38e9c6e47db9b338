#pragma once

/// Whether every list checks, as it hands out its encoded parts, that each is what its records give encoded
/// anew, and ends the program where one is not. Every fake device turns it on, so that in the tests a record
/// changed behind its list's back, which a save would miss, shows at once.
struct EncodedParts
{
    static inline bool checked = false;
};
