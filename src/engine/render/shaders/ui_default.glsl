@shader Kavrix/UI/Default
@queue 3000
@texture _MainTex white
// Its alpha, read at the second texture coordinate, multiplies the picture's. So does its red, so that a grey picture
// without an alpha channel serves too.
@texture _AlphaTex white
@color _Color 1 1 1 1
// 1 shows the picture in grey.
@float _EffectAmount 0
@float _UseAlphaClip 0
@float _Stencil 0
@float _StencilComp 8
@float _StencilOp 0
@float _StencilReadMask 255
@float _StencilWriteMask 255
@float _ColorMask 15
@float _ZTest 4

varying vec4 vColor;
varying vec4 vUv;

@pass
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@cull Off
@zwrite Off
@ztest [_ZTest]
@colormask [_ColorMask]
@stencil [_Stencil] [_StencilComp] [_StencilOp] [_StencilReadMask] [_StencilWriteMask]

@vertex
void main() {
    vColor = VertexColor() * _Color;
    vUv = vec4(Tiled(aUv, _MainTex_ST), aUv2);
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    vec4 color = texture(_MainTex, vUv.xy) * vColor;
    vec4 mask = texture(_AlphaTex, vUv.zw);
    color.a *= mask.r * mask.a;
    if (_UseAlphaClip > 0.5 && color.a < 0.001) discard;
    fragColor = vec4(mix(color.rgb, vec3(Luminance(color.rgb)), clamp(_EffectAmount, 0.0, 1.0)), color.a);
}
