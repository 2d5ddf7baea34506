// Asio's own functions, with those of its TLS streams, compiled once for every file that includes Asio.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
