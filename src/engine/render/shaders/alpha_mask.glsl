@shader Hidden/Role3DPicAlphaMask
@texture _MainTex white
@texture _Mask white

@include screen_pass.inc

@fragment
// The mask is a grey picture, or white with alpha.
void main() {
    vec4 mask = texture(_Mask, vUv);
    fragColor = texture(_MainTex, vUv) * vec4(1.0, 1.0, 1.0, mask.r * mask.a);
}
