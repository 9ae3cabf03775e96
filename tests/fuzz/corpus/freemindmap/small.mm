<map version="1.0.1"><node TEXT="Root" LINK="https://example.org/r"><node TEXT="A" LINK="https://example.org/a"><node TEXT="A1"/></node><node TEXT="B"><icon BUILTIN="bee"/></node></node></map>
