@shader Hidden/Role3DPicAlphaMask
@texture _MainTex white
@texture _Mask white

varying vec2 vUv;

@pass
@cull Off
@zwrite Off
@ztest Always

@vertex
void main() {
    vUv = aUv;
    gl_Position = ToClip(aPosition);
}

@fragment
// The mask is a grey picture, or white with alpha.
void main() {
    vec4 mask = texture(_Mask, vUv);
    fragColor = texture(_MainTex, vUv) * vec4(1.0, 1.0, 1.0, mask.r * mask.a);
}
