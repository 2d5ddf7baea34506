// Beast's own functions, compiled once for every file that includes Beast.
#include <boost/beast/src.hpp>
