#pragma once

// What a content type holds: a text to show ("text/plain", "text/html",
// "message/rfc822", or a type without "/"), parts, or anything else.
enum class ContentKind
{
    Text = 10,
    Other = 13,
    Multipart = 15,
};
