/*
 * Defines the log category under which the movie code's messages can be filtered.
 */
#include "movies/logging.h"

Q_LOGGING_CATEGORY(lcMovies, "courseplayer.movies")
