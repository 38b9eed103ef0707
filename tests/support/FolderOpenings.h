#pragma once

// Counting how often a folder is read, through inotify: a test that a lookup reads a folder once
// counts the folder's openings instead of timing the lookup.

#include <sys/inotify.h>
#include <sys/types.h>
#include <unistd.h>

// How often the folder watched by `watch` (an inotify descriptor opened with IN_NONBLOCK, watching
// IN_OPEN) was itself opened, for a listing, since the last call.
inline int FolderOpenings(int watch)
{
    int openings = 0;
    alignas(inotify_event) char events[64 * 1024];
    ssize_t size;
    while ((size = ::read(watch, events, sizeof events)) > 0) {
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            if ((event->mask & IN_OPEN) && (event->mask & IN_ISDIR) && event->len == 0)
                ++openings;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return openings;
}
