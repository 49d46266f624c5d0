@shader Hidden/ColorAdjust
@texture _MainTex white
@float _Brightness 1
@float _Saturation 1
@float _Contrast 1

@include screen_pass.inc

@fragment
void main() {
    vec4 picture = texture(_MainTex, vUv);
    vec3 color = picture.rgb * _Brightness;
    color = mix(vec3(Luminance(color)), color, _Saturation);
    fragColor = vec4(mix(vec3(0.5), color, _Contrast), picture.a);
}
