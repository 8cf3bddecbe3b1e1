// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the browser toolkit and the page's script exchange, written
// once: the build turns these enumerations into the page's protocol.js
// (web/protocol.cmake), so keep each on one line, every name with its number.
#pragma once

namespace sparvik::frame::page {

// What addControl creates; the page spells each kind the same way.
enum class ControlKind { label = 0, field = 1, button = 2, list = 3, image = 4 };

// What the page queues for wait_event.
enum class EventKind { control = 0, menu = 1, close = 2 };

// Which text the page hands back: a field's, or a list's selected item's.
enum class TextOf { field = 0, list = 1 };

}  // namespace sparvik::frame::page
