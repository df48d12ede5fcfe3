#version 440

// A rounded shape in its colour with the shimmer's band over it: a horizontal gradient from the
// edge colour at the band's sides to the shine colour at its middle. The shape's edge is
// antialiased over one pixel.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The item's size in item pixels.
    vec2 itemSize;
    float radius;
    // Colours come premultiplied.
    vec4 color;
    vec4 shineColor;
    vec4 shineEdgeColor;
    // The band's left edge and width, in the item's pixels.
    float bandStart;
    float bandWidth;
};

// Signed distance from p to a rounded rectangle centred on the origin: negative inside.
float roundedBoxDistance(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 halfSize = 0.5 * itemSize;
    float r = clamp(radius, 0.0, min(halfSize.x, halfSize.y));
    vec2 p = qt_TexCoord0 * itemSize;
    float coverage = clamp(0.5 - roundedBoxDistance(p - halfSize, halfSize, r), 0.0, 1.0);

    // Where across the band this pixel lies: 0 and 1 at its sides, 0.5 at its middle.
    float across = (p.x - bandStart) / max(bandWidth, 1.0);
    vec4 band = vec4(0.0);
    if (across >= 0.0 && across <= 1.0)
        band = mix(shineEdgeColor, shineColor, 1.0 - abs(2.0 * across - 1.0));
    vec4 shape = band + color * (1.0 - band.a);
    fragColor = shape * (coverage * qt_Opacity);
}
