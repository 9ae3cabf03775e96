#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QVector>

#include <xcb/xcb.h>

#include <cstdlib>
#include <poll.h>

// The top-level windows the X server maps, watched on a connection of the
// test's own from the moment it is made, and what they show: another
// process's windows are seen as the user would see them.
class MapWatcher
{
public:
    MapWatcher()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        if (!screens.rem)
            return;
        m_root = screens.data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    ~MapWatcher() { xcb_disconnect(m_connection); }

    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    bool isValid() const { return m_root != XCB_WINDOW_NONE; }

    // The windows mapped since the last call, waiting up to waitMs for one.
    QVector<xcb_window_t> takeMapped(int waitMs)
    {
        QVector<xcb_window_t> mapped;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    if (map->event == m_root)
                        mapped << map->window;
                }
                std::free(event);
            }
            const int left = waitMs - int(clock.elapsed());
            if (!mapped.isEmpty() || left <= 0)
                return mapped;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&fd, 1, left);
        }
    }

    QSize size(xcb_window_t window) const
    {
        xcb_get_geometry_reply_t *reply =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return size;
    }

    // What the window shows now, opaque; a null picture when it cannot be read.
    QImage capture(xcb_window_t window) const
    {
        const QSize shown = size(window);
        if (shown.isEmpty())
            return QImage();
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(shown.width()),
                          uint16_t(shown.height()), ~0u),
            nullptr);
        QImage picture;
        // Depths 24 and 32 both come as 32-bit pixels on this server.
        if (reply && xcb_get_image_data_length(reply) == shown.width() * shown.height() * 4)
            picture = QImage(xcb_get_image_data(reply), shown.width(), shown.height(), QImage::Format_RGB32).copy();
        std::free(reply);
        return picture;
    }

    static bool isAllBlack(const QImage &picture)
    {
        for (int y = 0; y < picture.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if ((line[x] & 0xffffff) != 0)
                    return false;
            }
        }
        return true;
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};
