// Watches an X display for a program's window: when a top-level window of a given size is mapped,
// and when chosen pixels of it show what a finished paint shows. Used to time a program's start
// from the outside, the same way for the program and for its limit.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class WindowWatch {
 public:
  using Clock = std::chrono::steady_clock;

  WindowWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
  }
  ~WindowWatch() { xcb_disconnect(connection_); }
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  bool Usable() const { return root_ != 0; }

  // Waits for the next top-level window of width x height to be mapped; 0 after the timeout.
  xcb_window_t WaitForMap(int width, int height, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      xcb_generic_event_t* event = xcb_poll_for_event(connection_);
      if (!event) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        continue;
      }
      xcb_window_t mapped = 0;
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
        mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      }
      std::free(event);
      if (mapped && SizeIs(mapped, width, height)) return mapped;
    }
    return 0;
  }

  // The pixels of the window at the given points (window coordinates), as the server has them.
  std::vector<uint32_t> Pixels(xcb_window_t window, const std::vector<std::pair<int, int>>& at) {
    std::vector<uint32_t> values;
    for (const auto& [x, y] : at) {
      xcb_get_image_reply_t* reply = xcb_get_image_reply(
          connection_,
          xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 1, 1, ~0u),
          nullptr);
      uint32_t value = 0;
      if (reply && xcb_get_image_data_length(reply) >= 4) {
        const uint8_t* data = xcb_get_image_data(reply);
        value = uint32_t{data[0]} | (uint32_t{data[1]} << 8) | (uint32_t{data[2]} << 16);
      }
      std::free(reply);
      values.push_back(value);
    }
    return values;
  }

  // Waits until the window's pixels at the points are the expected ones; false after the timeout.
  bool WaitForPixels(xcb_window_t window, const std::vector<std::pair<int, int>>& at,
                     const std::vector<uint32_t>& expected, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      if (Pixels(window, at) == expected) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }

 private:
  bool SizeIs(xcb_window_t window, int width, int height) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    const bool matches = geometry && geometry->width == width && geometry->height == height;
    std::free(geometry);
    return matches;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};
