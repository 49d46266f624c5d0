@shader Kavrix/Lines
@queue 3000
@color _Color 1 1 1 1
@float _ZTest 4
@float _ZWrite 0

varying vec4 vColor;

@pass
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@cull Off
@zwrite [_ZWrite]
@ztest [_ZTest]

@vertex
void main() {
    vColor = VertexColor() * _Color;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() { fragColor = vColor; }
