/*
 * Adds the ticket canvas to a scene and returns its SkipItTickets.
 */
#pragma once

#include "shell/tickets/skip_it_tickets.h"

namespace kestrow {

SkipItTickets& BuildTickets(Scene& scene);

}  // namespace kestrow
