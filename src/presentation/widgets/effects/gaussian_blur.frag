#version 440

// One pass of a separable Gaussian blur: 13 taps along pixelStep, one item pixel apart, weighted
// by a Gaussian of the given standard deviation. Run across, then down.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // One item pixel along the pass's direction, in texture coordinates.
    vec2 pixelStep;
    float deviation;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    float twoVariance = 2.0 * deviation * deviation;
    vec4 sum = texture(source, qt_TexCoord0);
    float total = 1.0;
    for (int i = 1; i <= 6; ++i) {
        float weight = exp(-float(i * i) / twoVariance);
        vec2 offset = float(i) * pixelStep;
        sum += weight * (texture(source, qt_TexCoord0 + offset)
                         + texture(source, qt_TexCoord0 - offset));
        total += 2.0 * weight;
    }
    fragColor = sum * (qt_Opacity / total);
}
