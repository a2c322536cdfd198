// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "formats/curve_metadata.h"

namespace {

// Wraps a curve's text for the two XML formats. The SVG side hands over a namespace, an element
// name and the text as QStrings, while the PDF side joins a whole packet as bytes. Nothing is
// escaped on either path.
QString latin1Of(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QByteArrayView viewOf(std::string_view text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

} // namespace

SvgMetadata svgCurveMetadata(const std::string &text)
{
    return {latin1Of(curveNamespace), latin1Of(curveElement), latin1Of(text)};
}

QByteArray pdfCurveMetadata(const std::string &text)
{
    QByteArray packet;
    // The begin attribute holds the UTF-8 byte-order mark, which tells a reader of the packet its
    // encoding.
    packet += "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
              "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
              "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
              "<rdf:Description rdf:about=\"\" xmlns:spline=\"";
    packet += viewOf(curveNamespace);
    packet += "\">\n";
    // The tags come from kept/, so writing and finding share one spelling.
    packet += viewOf(kept::xmpOpeningTag);
    packet += QByteArrayView(text.data(), qsizetype(text.size()));
    packet += viewOf(kept::xmpClosingTag);
    packet += "\n</rdf:Description>\n"
              "</rdf:RDF>\n"
              "</x:xmpmeta>\n"
              "<?xpacket end=\"w\"?>";
    return packet;
}
