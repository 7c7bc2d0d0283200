import QtQuick

// A name or another text of body size that stands out.
Body {
    font.weight: Font.DemiBold
}
