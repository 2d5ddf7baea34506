// What the ciphers' source files share about the crypto library; not for use outside them.
#pragma once

#include <string>

namespace brevink::cipher_detail {

/// The reason of the library's latest failure; empties its per-thread queue, so that no stale entry
/// misleads the next user of the library on this thread (the TLS code reads the same queue).
std::string TakeLibraryError();

}  // namespace brevink::cipher_detail
