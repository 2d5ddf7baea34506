// The network sources' precompiled header: the platform's own, and the Asio, Beast and OpenSSL headers
// that those sources share. Parsing Beast's WebSocket and HTTP headers took each of them five to seven
// seconds; precompiled, they are read once. Only the network sources, the sample server and the tests'
// loopback server use it, so the rest of the client never sees these libraries.
//
// It also holds the byte stream, so that Beast's WebSocket handshake can be built here for it, once:
// that one operation (an HTTP request written, a reply read, both over the stream) took eight of the ten
// seconds that the upgrade's source needed. It is built only where the code of this header goes into an
// object of its own (the asan build); elsewhere (the release and fuzz builds) every file that includes the
// header would build it, and the upgrade's source does instead.
#pragma once

#include "platform/precompiled.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/append.hpp>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/system/error_code.hpp>

#include "platform/net/byte_stream.hpp"

#ifdef BREVINK_PRECOMPILED_CODE
template class boost::beast::websocket::stream<brevink::net_detail::ByteStream>::handshake_op<
    brevink::net_detail::ByteStream::BoundDoneHandler>;
#endif
