#pragma once

#include <QString>

// Cleans HTML from outside (notes that came by sync, from a shared project,
// a template or through the URL scheme) before it is stored and before it
// goes into a page a browser opens.
// Built on libxml2's HTML parser. Removed: scripts, frames, objects,
// embeds, forms, style sheets that load anything or hold markup, event
// attributes, link addresses other than http, https, mailto and in-page
// anchors, and picture sources other than pictures inside the note
// (data:image). Kept: what the note editor writes (paragraphs, spans with
// inline styles, lists, tables, links). A whole document stays a whole
// document; a fragment stays a fragment.
class HtmlSanitizer
{
public:
    HtmlSanitizer() = delete;

    static QString sanitize(const QString &html);

    // A stored note as it may be laid out: unchanged, unless its tables
    // nest, as the note editor reads them, deeper than a text document lays
    // out in reasonable time, or it names too many to read them first; then
    // cleaned, which gives the deeper tables way to their content. The
    // editor's reader needs the application object of a GUI.
    static QString boundedForLayout(const QString &html);
};
