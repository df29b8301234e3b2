// SPDX-License-Identifier: MIT
#include "media/svg.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <string>
#include <utility>

namespace {

p3tError refused(p3tMessage why) { return {p3tErrorKind::unsupported, {}, std::move(why)}; }

p3tError tooLarge(p3tReason reason) { return refused({reason, {std::to_string(largest_svg >> 20)}}); }

// A gzip stream inflated up to `largest_svg`.
p3tResult<QByteArray> gunzip(const QByteArray &bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + 16) != Z_OK)
        return refused(p3tReason::svgNotUncompressed);
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    char chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype made = qsizetype(sizeof chunk - stream.avail_out);
        if (out.size() + made > largest_svg) {
            inflateEnd(&stream);
            return tooLarge(p3tReason::svgTooLargeUncompressed);
        }
        out.append(chunk, made);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return refused(p3tReason::svgCompressedDamaged);
    return out;
}

// The renderer takes an embedded picture from after the last "base64," and lets every
// image reader guess its format, an SVG one among them.
bool embedsDrawing(QStringView reference) {
    const qsizetype at = reference.lastIndexOf(QLatin1String("base64,"));
    if (at < 0)
        return false;
    // 7 is the length of "base64,".
    const QByteArray data = QByteArray::fromBase64(reference.mid(at + 7).toLatin1());
    return data.startsWith("\x1f\x8b") || data.contains("<svg") || data.contains("<?xml");
}

// Fails with why `reference` (an href) reaches outside the document.
p3tStatus hrefProblem(QStringView reference) {
    const QStringView trimmed = reference.trimmed();
    if (trimmed.startsWith(u'#'))
        return {};
    if (trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        if (embedsDrawing(trimmed))
            return refused(p3tReason::svgDrawingInside);
        return {};
    }
    return refused({p3tReason::svgRefersOutside, {trimmed.left(200).toString().toStdString()}});
}

// Why a style text (a style attribute, a <style> element, a presentation attribute) may
// bring in another file, as a failure.
p3tStatus styleProblem(QStringView text) {
    if (text.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return refused(p3tReason::svgImports);
    for (qsizetype at = text.indexOf(QLatin1String("url("), 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(QLatin1String("url("), at + 4, Qt::CaseInsensitive)) {
        QStringView target = text.mid(at + 4).trimmed();
        if (target.startsWith(u'"') || target.startsWith(u'\''))
            target = target.mid(1);
        if (!target.startsWith(u'#'))
            return hrefProblem(target.left(target.indexOf(u')')));
    }
    return {};
}

// What drawing a document holds at its peak, by what it holds, as measured with Qt 6.4's
// renderer on documents of one kind each: any byte about 14 bytes (the inflated text, the
// rewritten one, the renderer's parse), a byte of a style sheet or a style attribute 90
// more (each rule and declaration is an object), a byte of text 26 more (glyph runs), and
// each element about 512.
class drawingPeak {
public:
    void document(qint64 bytes) { peak_ += 14 * bytes; }
    void style(qint64 bytes) { peak_ += 90 * bytes; }
    void text(qint64 bytes) { peak_ += 26 * bytes; }
    void element() { peak_ += 512; }
    bool tooLarge() const { return peak_ > largest_svg_peak; }

private:
    qint64 peak_ = 0;
};

p3tError peakTooLarge() { return refused({p3tReason::svgPeak, {std::to_string(largest_svg_peak >> 20)}}); }

}  // namespace

confinedSVG confineSVG(const QByteArray &bytes) {
    confinedSVG result;
    QByteArray plain;
    if (bytes.startsWith("\x1f\x8b")) {
        p3tResult<QByteArray> inflated = gunzip(bytes);
        if (!inflated) {
            result.refusal = inflated.error();
            return result;
        }
        plain = std::move(*inflated);
    } else if (bytes.size() > largest_svg) {
        result.refusal = tooLarge(p3tReason::svgTooLarge);
        return result;
    }
    QXmlStreamReader in(plain.isEmpty() ? bytes : plain);
    // As the renderer reads it: prefixes are part of the names, declared or not.
    in.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    QStringList open;  // the names of the elements being written, innermost last
    const auto refuse = [&result](p3tStatus why) {
        result.refusal = std::move(why);
        return result;
    };
    qint64 elements = 0;
    drawingPeak peak;
    peak.document(plain.isEmpty() ? bytes.size() : plain.size());
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::DTD:
            // Internal entities are expanded by the reader (within its own limit); one
            // that stands for another file is never fetched.
            for (const QXmlStreamEntityDeclaration &entity : in.entityDeclarations())
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    return refuse(refused({p3tReason::svgExternalEntity,
                                           {(entity.systemId().isEmpty() ? entity.publicId() : entity.systemId())
                                                .toString()
                                                .toStdString()}}));
            break;
        case QXmlStreamReader::EntityReference:
            return refuse(refused({p3tReason::svgUndefinedEntity, {in.name().toString().toStdString()}}));
        case QXmlStreamReader::StartElement: {
            if (open.size() >= 1024)
                return refuse(refused(p3tReason::svgTooDeep));
            if (++elements > most_svg_elements)
                return refuse(refused({p3tReason::svgTooManyElements, {std::to_string(most_svg_elements)}}));
            peak.element();
            const QString element = in.qualifiedName().toString();
            writer.writeStartElement(element);
            for (const QXmlStreamAttribute &attribute : in.attributes()) {
                const QStringView name = attribute.qualifiedName();
                const bool href = name == QLatin1String("href") || name.endsWith(QLatin1String(":href"));
                p3tStatus problem = href ? hrefProblem(attribute.value()) : styleProblem(attribute.value());
                if (name == QLatin1String("style"))
                    peak.style(attribute.value().size());
                // A link of <a> is only followed by a browser; the renderer ignores it.
                const bool link = element == QLatin1String("a") || element.endsWith(QLatin1String(":a"));
                if (!problem && !(href && link))
                    return refuse(std::move(problem));
                if (problem)
                    writer.writeAttribute(name.toString(), attribute.value().toString());
            }
            open.append(element);
            if (peak.tooLarge())
                return refuse(peakTooLarge());
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            open.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            const bool style = !open.isEmpty() && open.constLast() == QLatin1String("style");
            if (style)
                if (p3tStatus problem = styleProblem(in.text()); !problem)
                    return refuse(std::move(problem));
            // Space between elements is not drawn.
            if (style)
                peak.style(in.text().size());
            else if (!in.isWhitespace())
                peak.text(in.text().size());
            if (peak.tooLarge())
                return refuse(peakTooLarge());
            if (in.isCDATA())
                writer.writeCDATA(in.text().toString());
            else
                writer.writeCharacters(in.text().toString());
            break;
        }
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:  // comments and processing instructions (a style sheet among them)
            break;
        }
    }
    if (in.hasError())
        return refuse(
            refused({p3tReason::svgNotReadable, {in.errorString().toStdString(), std::to_string(in.lineNumber())}}));
    if (out.size() > largest_svg)
        return refuse(tooLarge(p3tReason::svgTooLarge));
    result.document = std::move(out);
    return result;
}
